function message = nwtest_error(f)
%NWTEST_ERROR The message of the error that calling f() raises; fails when it raises none.
  message = '';
  try
    f();
  catch err
    message = err.message;
    return;
  end
  error('nwtest_error: the call raised no error');
end
